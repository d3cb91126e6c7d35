#pragma once
// One instance per record class, made on first use and kept for the program's
// life. Tests reset the contents through the class's own Clear.

template <class T>
class CMlSingleton {
 public:
  static T& GetInstance() {
    static T instance;
    return instance;
  }

 protected:
  CMlSingleton() = default;
  ~CMlSingleton() = default;
  CMlSingleton(const CMlSingleton&) = delete;
  CMlSingleton& operator=(const CMlSingleton&) = delete;
};
