#ifndef CORE_BASE_SINGLETON_H
#define CORE_BASE_SINGLETON_H

#include <atomic>
#include <mutex>

// The holder of a process-wide object, and the one way the program keeps
// one: the class's static instance() returns the instance of a holder that
// its source file keeps. The object is made on first use, from any thread,
// and is never null. A class whose object must go before the application
// object does offers a static destroyInstance() that calls destroy(); the
// next instance() then makes a fresh object. An object still held at exit
// is not deleted, since the toolkit objects it may use are gone by then.
// A holder needs no construction at run time, so it is ready before any
// static object's constructor asks for it.
template <class T>
class TSingleton
{
public:
    constexpr TSingleton() = default;
    TSingleton(const TSingleton &) = delete;
    TSingleton &operator=(const TSingleton &) = delete;

    T *instance()
    {
        if (T *object = m_object.load(std::memory_order_acquire))
            return object;
        const std::lock_guard<std::mutex> lock(m_creation);
        T *object = m_object.load(std::memory_order_relaxed);
        if (!object) {
            object = new T;
            m_object.store(object, std::memory_order_release);
        }
        return object;
    }

    bool exists() const { return m_object.load(std::memory_order_acquire) != nullptr; }

    // Gives the object the values of a copy, making it from the copy when
    // there is none yet.
    void assign(const T &values)
    {
        const std::lock_guard<std::mutex> lock(m_creation);
        if (T *object = m_object.load(std::memory_order_relaxed))
            *object = values;
        else
            m_object.store(new T(values), std::memory_order_release);
    }

    void destroy() { delete m_object.exchange(nullptr, std::memory_order_acq_rel); }

private:
    std::mutex m_creation;
    std::atomic<T *> m_object{nullptr};
};

#endif // CORE_BASE_SINGLETON_H
