#ifndef CORE_BASE_BUSYFLAG_H
#define CORE_BASE_BUSYFLAG_H

// Marks a programmatic update of controls, so that change handlers can
// return early while it runs.
class TBusyFlag
{
public:
    bool isSet() const { return m_set; }

private:
    friend class TBusyGuard;
    bool m_set = false;
};

// Sets a busy flag for the length of a block and restores the value it
// found, so guards nest. A null flag makes the guard do nothing.
class TBusyGuard
{
public:
    explicit TBusyGuard(TBusyFlag *flag) : m_flag(flag)
    {
        if (m_flag) {
            m_previous = m_flag->m_set;
            m_flag->m_set = true;
        }
    }
    ~TBusyGuard()
    {
        if (m_flag)
            m_flag->m_set = m_previous;
    }
    TBusyGuard(const TBusyGuard &) = delete;
    TBusyGuard &operator=(const TBusyGuard &) = delete;

private:
    TBusyFlag *m_flag;
    bool m_previous = false;
};

#endif // CORE_BASE_BUSYFLAG_H
