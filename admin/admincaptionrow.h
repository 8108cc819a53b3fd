#ifndef ADMIN_ADMINCAPTIONROW_H
#define ADMIN_ADMINCAPTIONROW_H

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// The top row of a settings form built in code: the heading label
// windowCaption on the left and, on the right, the help tool button
// btnHelp, shown only where help is available (TProgramSettings::showHelp).
// The widgets belong to the form; the caller puts the layout into its own.
class TAdminCaptionRow
{
public:
    TAdminCaptionRow(QWidget *form, const char *layoutName);

    QHBoxLayout *layout() const { return m_layout; }
    QLabel *caption() const { return m_caption; }
    QToolButton *helpButton() const { return m_helpButton; }

private:
    QHBoxLayout *m_layout;
    QLabel *m_caption;
    QToolButton *m_helpButton;
};

#endif // ADMIN_ADMINCAPTIONROW_H
