// The skin's plane loader: image number -> surface, loaded on first use.
// An image that cannot be loaded gives an empty surface, which draws
// nothing; a number outside the list gives null.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/surface/dib32.h"

// One file-list entry: a file name and a number. The list given to a
// loader ends with an entry without a name.
struct SLOAD_CACHE {
  const char* fileName = nullptr;
  int number = 0;
};

class CPlaneLoaderBasePre {
 public:
  virtual ~CPlaneLoaderBasePre() = default;
  virtual CDIB32* GetPlane(int number) = 0;
  virtual int GetCount() const = 0;
};

template <class Plane>
class CPlaneLoaderBase : public CPlaneLoaderBasePre {
 public:
  // Takes the names up to the entry without a name; nothing is loaded yet.
  void Set(const SLOAD_CACHE* list) {
    names_.clear();
    planes_.clear();
    for (const SLOAD_CACHE* entry = list; entry != nullptr && entry->fileName != nullptr; ++entry)
      names_.emplace_back(entry->fileName);
    planes_.resize(names_.size());
  }

  Plane* GetPlane(int number) override {
    if (number < 0 || number >= static_cast<int>(names_.size())) return nullptr;
    if (!planes_[number]) {
      planes_[number] = std::make_unique<Plane>();
      if (planes_[number]->Load(names_[number]) != 0) planes_[number]->Release();
    }
    return planes_[number].get();
  }

  int GetCount() const override { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
  std::vector<std::unique_ptr<Plane>> planes_;
};
