/*
 * Hands the command line to the registry, which runs one test.
 */
#include "support/testregistry.h"

int main(int argc, char *argv[])
{
    return TTestRegistry::run(argc, argv);
}
