#ifndef EDITORS_SELECTORS_SELECTCHORDTERM_H
#define EDITORS_SELECTORS_SELECTCHORDTERM_H

#include <QGroupBox>

#include <memory>

namespace Ui {
class select_chord_term;
}

// The box that chooses which chord terminologies a level shows (function
// names, scale-step numbers, Roman numerals: any combination) and whether
// the alternate inversion names are used.
class TSelectChordTerm : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int termCount = 3;

    explicit TSelectChordTerm(QWidget *parent = nullptr);
    ~TSelectChordTerm() override;

    // Function names, numbers, Roman numerals; announces the Roman
    // numerals' state whether it changed or not.
    void load(const bool terms[termCount], bool alternateInversionNames);
    void store(bool terms[termCount], bool &alternateInversionNames) const;

signals:
    void romanChanged(bool checked);

private:
    std::unique_ptr<Ui::select_chord_term> ui;
};

#endif // EDITORS_SELECTORS_SELECTCHORDTERM_H
