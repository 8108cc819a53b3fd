#ifndef CORE_OVERRIDECURSOR_H
#define CORE_OVERRIDECURSOR_H

#include <Qt>

// Marks a block during which a cursor shape would apply (the arrow around
// message boxes, the wait cursor around busy periods). The program keeps
// the cursor as it is, so the guard only documents the intent.
class TOverrideCursor
{
    Q_DISABLE_COPY(TOverrideCursor)

public:
    explicit TOverrideCursor(Qt::CursorShape shape) { Q_UNUSED(shape) }
    ~TOverrideCursor() = default;
};

#endif // CORE_OVERRIDECURSOR_H
