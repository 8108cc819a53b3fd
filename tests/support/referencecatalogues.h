#ifndef TESTS_SUPPORT_REFERENCECATALOGUES_H
#define TESTS_SUPPORT_REFERENCECATALOGUES_H

#include <QSqlDatabase>
#include <QString>

// Loads from the database into the process-wide catalogues what the lesson
// pages' info panels show: chords with their scale relations and the
// harmony data, scales and their home keys, instruments, terms, concepts,
// symbols, guitar shapes and polyrhythms. Empty on success, else the
// errors.
QString loadReferenceCatalogues(const QSqlDatabase &database);

#endif // TESTS_SUPPORT_REFERENCECATALOGUES_H
