#pragma once
// One instance per record class and thread, made on first use and kept for
// the thread's life: equations converted side by side on several threads each
// report into their own records. Tests reset the contents through the class's
// own Clear.

template <class T>
class CMlSingleton {
 public:
  static T& GetInstance() {
    static thread_local T instance;
    return instance;
  }

 protected:
  CMlSingleton() = default;
  ~CMlSingleton() = default;
  CMlSingleton(const CMlSingleton&) = delete;
  CMlSingleton& operator=(const CMlSingleton&) = delete;
};
