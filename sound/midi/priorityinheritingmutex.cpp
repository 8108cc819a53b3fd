/*
 * Sets up a pthread mutex with priority inheritance, falls back to a plain one, and passes the
 * lock calls on to it.
 */
#include "sound/midi/priorityinheritingmutex.h"

#include <system_error>

TPriorityInheritingMutex::TPriorityInheritingMutex()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    m_inheritsPriority = pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT) == 0
                         && pthread_mutex_init(&m_mutex, &attributes) == 0;
    pthread_mutexattr_destroy(&attributes);
    // Either the protocol was refused, so the first init was skipped, or that init failed; both
    // ways m_mutex is not yet initialised, and this is no second init.
    if (!m_inheritsPriority)
        pthread_mutex_init(&m_mutex, nullptr);
}

TPriorityInheritingMutex::~TPriorityInheritingMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

void TPriorityInheritingMutex::lock()
{
    if (const int error = pthread_mutex_lock(&m_mutex))
        throw std::system_error(error, std::generic_category(), "pthread_mutex_lock");
}

bool TPriorityInheritingMutex::try_lock()
{
    return pthread_mutex_trylock(&m_mutex) == 0;
}

void TPriorityInheritingMutex::unlock()
{
    pthread_mutex_unlock(&m_mutex);
}
