#ifndef STUDENT_EDITUSERTEXTS_H
#define STUDENT_EDITUSERTEXTS_H

#include <QCoreApplication>

// The texts of the user editor and its rows, filed for translation under its
// form's context.
struct TEditUserTexts
{
    Q_DECLARE_TR_FUNCTIONS(formEditUser)
};

#endif // STUDENT_EDITUSERTEXTS_H
