/*
 * Keeps one function pointer for the whole program, set by install() and called by showResults(),
 * so that code ending a test can open a results form without knowing who supplies it.
 */
#include "drill/runners/testresultshook.h"

namespace {

TTestResultsHook::ShowResults testResultsShow = nullptr;

} // namespace

TTestResultsHook::ShowResults TTestResultsHook::install(ShowResults routine)
{
    // Saved before the overwrite, so a caller can install it again later.
    const ShowResults previous = testResultsShow;
    testResultsShow = routine;
    return previous;
}

void TTestResultsHook::showResults(TClass *currentClass, TUser *currentUser,
                                   QSharedPointer<TSyllabusList> syllabi,
                                   const QString &countryCode, int testNum,
                                   const QString &testName, bool testTranslate, int courseNum,
                                   int courseEntryNum, const QString &courseName,
                                   int scoreDisplay, QWidget *parent)
{
    if (!testResultsShow)
        return;
    testResultsShow(currentClass, currentUser, std::move(syllabi), countryCode, testNum, testName,
                    testTranslate, courseNum, courseEntryNum, courseName, scoreDisplay, parent);
}
