#ifndef STUDENT_DINSKNOINFOWIDGET_H
#define STUDENT_DINSKNOINFOWIDGET_H

#include "theory/catalogues/instrument.h"

#include <QGroupBox>
#include <QVector>

#include <array>
#include <memory>

namespace Ui {
class TDInsKnoInfoWidget;
}

class QLineEdit;

// The instrument facts of a lesson page: a list of instruments and, for the
// selected one, its answers to the nine instrument questions (family,
// sound production, clef, shape and so on).
class TDInsKnoInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDInsKnoInfoWidget(QWidget *parent = nullptr);
    ~TDInsKnoInfoWidget() override;

    // The instruments the page lists, comma-separated; empty for every
    // instrument with answers. Numbers without an instrument are dropped.
    QString insNumbers() const;
    void setInsNumbers(const QString &text);

private slots:
    void on_instrumentList_currentItemChanged();

private:
    void fillList();

    std::unique_ptr<Ui::TDInsKnoInfoWidget> ui;
    // The answer fields in question order.
    std::array<QLineEdit *, TInstrument::QuestionCount> m_answers{};
    QVector<int> m_numbers;
};

#endif // STUDENT_DINSKNOINFOWIDGET_H
