#ifndef ADMIN_STORECHANGEDVALUE_H
#define ADMIN_STORECHANGEDVALUE_H

// Writes value into a record's field when it differs and then raises the
// record's modified flag, so that an untouched record stays clean; true
// when it wrote.
template <class Value>
bool storeChangedValue(Value &field, const Value &value, bool &modified)
{
    if (field == value)
        return false;
    field = value;
    modified = true;
    return true;
}

#endif // ADMIN_STORECHANGEDVALUE_H
