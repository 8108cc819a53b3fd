#ifndef CORE_BASE_APPLICATIONIDENTITY_H
#define CORE_BASE_APPLICATIONIDENTITY_H

#include <QString>

// Which application of the product family the process runs as: its number
// and the fixed table of the family's names. The number is set once at
// start-up, through TProgramSettings::setApplication; until then it is
// noApplication and the name is empty.
class TApplicationIdentity
{
public:
    TApplicationIdentity() = delete;

    static const int noApplication = -1;
    static const int adminApplication = 0;
    static const int velmoraApplication = 1;
    static const int dravenixApplication = 2;
    static const int allTopicsApplication = 3;
    static const int webApplication = 4;

    // The administration, all-topics and web applications show the rows of
    // every application (topics, groups, courses); the others their own.
    static bool seesEveryApplication(int number);

    // The name of an application number; empty outside the table.
    static QString nameOf(int number);

    static void setNumber(int number);
    static int number();
    static QString name();
};

#endif // CORE_BASE_APPLICATIONIDENTITY_H
