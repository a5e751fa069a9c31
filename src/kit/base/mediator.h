// mediator<T>: a non-owning back-reference to the object that this object
// serves (CPlayer serves CApp, every control listener serves CPlayer).
#pragma once

template <class T>
class mediator {
 public:
  virtual ~mediator() = default;

  void SetMediator(T* served) { served_ = served; }
  T* GetMediator() const { return served_; }

 protected:
  T* served_ = nullptr;
};
