#ifndef STUDENT_SETTINGSINDICATOR_H
#define STUDENT_SETTINGSINDICATOR_H

// The look of a lit indicator on the device preference pages; unlit, an
// indicator has no style sheet.
constexpr char settingsIndicatorLitStyle[] = "background: #92c83e;";

#endif // STUDENT_SETTINGSINDICATOR_H
