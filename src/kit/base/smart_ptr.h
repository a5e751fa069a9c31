// smart_ptr: the kit's reference-sharing pointer. Controls own their
// listeners through it and share the mouse and the skin's plane loader.
#pragma once

#include <memory>

template <class T>
using smart_ptr = std::shared_ptr<T>;

// Wraps an object that somebody else owns (the application's mouse, say)
// so it can be handed out as a smart_ptr without being deleted by it.
template <class T>
smart_ptr<T> NotOwned(T* object) {
  return smart_ptr<T>(object, [](T*) {});
}
