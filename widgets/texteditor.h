#ifndef WIDGETS_TEXTEDITOR_H
#define WIDGETS_TEXTEDITOR_H

#include <QMainWindow>
#include <QTextCharFormat>

class QAction;
class QComboBox;
class QFontComboBox;
class TTextEdit;

// A small word processor that lives inside a form: edit, format and font
// tool bars around a text box. In rich mode (Html checked) formatting
// applies to the selection and the content goes out as HTML; in plain mode
// the whole text carries one character format and one alignment, and the
// content goes out as plain text with the format at the cursor.
class TTextEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit TTextEditor(QWidget *parent = nullptr);

    void setHtml(const QString &html);
    void setPlainText(const QString &text);
    QString toHtml() const;
    QString toPlainText() const;
    bool isRichText() const;

    QTextCharFormat currentCharFormat() const;
    void mergeFormat(const QTextCharFormat &format);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    void selectAllAndFocus();
    void setEditorEnabled(bool enabled);
    void setModified(bool modified);
    bool isModified() const;
    QString imagePath() const;

private slots:
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void textColor();
    void textAlignment(QAction *action);
    void textHtml();
    void textSuper();
    void textSub();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();

private:
    QAction *newAction(const QString &image, const QString &text, const char *name);
    void setupEditActions();
    void setupTextActions();
    void setupFontBoxes();
    void setRichText(bool on);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &colour);
    void alignmentChanged(Qt::Alignment alignment);

    // What is opened or pasted here is bounded as the form's boxes are.
    TTextEdit *m_textEdit = nullptr;
    QAction *m_actionTextBold = nullptr;
    QAction *m_actionTextUnderline = nullptr;
    QAction *m_actionTextItalic = nullptr;
    QAction *m_actionTextSubscript = nullptr;
    QAction *m_actionTextSuperscript = nullptr;
    QAction *m_actionTextColor = nullptr;
    QAction *m_actionAlignLeft = nullptr;
    QAction *m_actionAlignCenter = nullptr;
    QAction *m_actionAlignRight = nullptr;
    QAction *m_actionAlignJustify = nullptr;
    QAction *m_actionUndo = nullptr;
    QAction *m_actionRedo = nullptr;
    QAction *m_actionCut = nullptr;
    QAction *m_actionCopy = nullptr;
    QAction *m_actionPaste = nullptr;
    QAction *m_actionTextHtml = nullptr;
    QFontComboBox *m_comboFont = nullptr;
    QComboBox *m_comboSize = nullptr;
};

#endif // WIDGETS_TEXTEDITOR_H
