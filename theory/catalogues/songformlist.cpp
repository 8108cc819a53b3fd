/*
 * Finds forms by number and creates them on demand, so calling formFor repeatedly with one number
 * yields one form.
 */
#include "theory/catalogues/songformlist.h"

TSongForm *TSongFormList::findForm(int formNumber) const
{
    // A missing form passes index -1 to value, which then gives null.
    return value(indexOfForm(formNumber));
}

int TSongFormList::indexOfForm(int formNumber) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->formNumber == formNumber)
            return i;
    }
    return -1;
}

TSongForm *TSongFormList::formFor(int formNumber)
{
    if (TSongForm *form = findForm(formNumber))
        return form;
    auto *form = new TSongForm;
    form->formNumber = formNumber;
    append(form);
    return form;
}

void TSongFormList::sortByNumber()
{
    sort([](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; });
}
