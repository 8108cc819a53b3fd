#ifndef THEORY_CATALOGUES_INSTRUMENTGROUP_H
#define THEORY_CATALOGUES_INSTRUMENTGROUP_H

#include "theory/catalogues/instrumentlist.h"

#include <QString>

// A family of instruments (woodwind, brass, ...). The catalogue leaves its
// list empty; editors that group instruments fill it.
class TInstrumentGroup
{
public:
    int GROUP_NUM = 0;
    QString name;
    QString untranslatedName;
    TInstrumentList instruments;
};

#endif // THEORY_CATALOGUES_INSTRUMENTGROUP_H
