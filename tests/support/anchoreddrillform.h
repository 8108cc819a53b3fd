#ifndef TESTS_SUPPORT_ANCHOREDDRILLFORM_H
#define TESTS_SUPPORT_ANCHOREDDRILLFORM_H

#include "support/sampledrill.h"
#include "support/sampledrillform.h"

#include <QRect>
#include <QWidget>

class SampleTopic;

// What a placement test of a drill form stands on: a drill of the given
// topic, a shown anchor window at the given place and the sample drill
// form over it, not yet shown.
class AnchoredDrillForm
{
    Q_DISABLE_COPY(AnchoredDrillForm)

public:
    AnchoredDrillForm(SampleTopic &topic, const QRect &anchorGeometry);

    // Shows the form; false when its window never came up.
    bool showForm();

    SampleDrill drill;
    QWidget anchor;
    SampleDrillForm form;
};

#endif // TESTS_SUPPORT_ANCHOREDDRILLFORM_H
