#ifndef DRILL_FORM_SOUNDSETTINGSHOOK_H
#define DRILL_FORM_SOUNDSETTINGSHOOK_H

class QWidget;

// The drill form opens the sound settings, a page of the administration
// above the drill form. The administration installs the routine when the
// application starts (admin/frmadminsoundpic.cpp). While none is installed
// the sound settings do not open and the question goes on.
class TSoundSettingsHook
{
public:
    // Shows the sound settings modally over parent and returns once they
    // are closed; parent may go meanwhile.
    using Open = void (*)(QWidget *parent);

    TSoundSettingsHook() = delete;

    // Returns the routine it replaces.
    static Open install(Open routine);
    static void open(QWidget *parent);
};

#endif // DRILL_FORM_SOUNDSETTINGSHOOK_H
