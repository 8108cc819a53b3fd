/*
 * Places and shows the anchor before handing it to the form, and leaves the form hidden until
 * showForm, which waits for its window.
 */
#include "support/anchoreddrillform.h"

#include "support/sampletopic.h"

#include <QTest>

AnchoredDrillForm::AnchoredDrillForm(SampleTopic &topic, const QRect &anchorGeometry)
    : drill(&topic, nullptr), form(&drill, nullptr)
{
    anchor.setGeometry(anchorGeometry);
    anchor.show();
    form.setAnchorWidget(&anchor);
}

bool AnchoredDrillForm::showForm()
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}
