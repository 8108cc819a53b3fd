#ifndef STUDENT_DCONINFOWIDGET_H
#define STUDENT_DCONINFOWIDGET_H

#include <QGroupBox>
#include <QVector>

#include <memory>

namespace Ui {
class TDConInfoWidget;
}

class QListWidgetItem;

// The music-concept glossary of a lesson page: the concepts of the bank, or
// those the page names, listed alphabetically, and the meaning of the
// selected one. Concept names read in the lesson's note-value naming style,
// meanings in the program's.
class TDConInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString conceptNumbers READ conceptNumbers WRITE setConceptNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDConInfoWidget(int nameStyle, QWidget *parent = nullptr);
    ~TDConInfoWidget() override;

    // The concepts the page lists, comma-separated; empty for all. Numbers
    // without a concept are kept and listed as nothing.
    QString conceptNumbers() const;
    void setConceptNumbers(const QString &text);

private slots:
    void on_conceptList_currentItemChanged(QListWidgetItem *current);

private:
    void fillList();

    std::unique_ptr<Ui::TDConInfoWidget> ui;
    const int m_nameStyle;
    QVector<int> m_numbers;
};

#endif // STUDENT_DCONINFOWIDGET_H
