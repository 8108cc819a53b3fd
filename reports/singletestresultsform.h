#ifndef REPORTS_SINGLETESTRESULTSFORM_H
#define REPORTS_SINGLETESTRESULTSFORM_H

#include "core/korvelform.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace Ui {
class SingleTestResultsForm;
}

class TClass;
class TReportParams;
class TSyllabusList;
class TUser;

// The results a student sees when a test ends: the test's name, the
// question and detailed scores of the attempt just written as whole
// percentages and its entries with their scores, which View Report opens as
// the printable report. The figures are the totals of the test-entry
// report run for the current user and class on the main connection, so they
// are the stored results, not the runner's own counts.
class TSingleTestResultsForm : public TKorvelForm
{
    Q_OBJECT

public:
    // How the test shows its score (the test's SCORE_DISPLAY).
    enum ScoreDisplay {
        QuestionAndDetailedScores = 1,
        QuestionCountAndDetailedScore = 2,
        ScoresHidden = 3
    };

    // courseNum, courseEntryNum and courseName place a test taken inside a
    // course; 0, 0 and empty for a test taken on its own. With testTranslate
    // the entries' syllabus, level and topic names are shown translated.
    TSingleTestResultsForm(TClass *currentClass, TUser *currentUser,
                           QSharedPointer<TSyllabusList> syllabi, const QString &countryCode,
                           int testNum, const QString &testName, bool testTranslate,
                           int courseNum, int courseEntryNum, const QString &courseName,
                           int scoreDisplay, QWidget *parent);
    ~TSingleTestResultsForm() override;

    // Builds the form, runs it modally and deletes it later.
    static void showResults(TClass *currentClass, TUser *currentUser,
                            QSharedPointer<TSyllabusList> syllabi, const QString &countryCode,
                            int testNum, const QString &testName, bool testTranslate,
                            int courseNum, int courseEntryNum, const QString &courseName,
                            int scoreDisplay, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnViewReport_clicked();

private:
    void fillReportParams();
    void loadResults();
    // The texts worked out here, again after a language change.
    void showTexts();

    std::unique_ptr<Ui::SingleTestResultsForm> ui;
    TClass *m_class;
    TUser *m_user;
    QSqlDatabase m_database;
    QString m_courseName;
    int m_courseNum;
    int m_courseEntryNum;
    std::unique_ptr<TReportParams> m_reportParams;
    QString m_testName;
    int m_testNum;
    bool m_testTranslate;
    int m_scoreDisplay;
    bool m_loaded = false;
    double m_questionPercent = 0.0;
    double m_detailedPercent = 0.0;
};

#endif // REPORTS_SINGLETESTRESULTSFORM_H
