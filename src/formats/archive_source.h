// Where an archive's bytes come from: a file read piece by piece, or a
// buffer in memory (tests, fuzzing, tools).
#pragma once

#include <cstddef>
#include <cstdint>

class IArchiveSource {
 public:
  virtual ~IArchiveSource() = default;
  virtual std::uint64_t GetSize() const = 0;
  // Exactly size bytes from offset; false when they are not all there.
  virtual bool ReadAt(std::uint64_t offset, void* to, std::size_t size) = 0;
};

class CMemoryArchiveSource : public IArchiveSource {
 public:
  CMemoryArchiveSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t GetSize() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* to, std::size_t size) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};
