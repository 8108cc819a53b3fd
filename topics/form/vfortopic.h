#ifndef TOPICS_FORM_VFORTOPIC_H
#define TOPICS_FORM_VFORTOPIC_H

#include "data/topics/kittopic.h"
#include "topics/form/vfordrill.h"
#include "topics/form/vfordrillform.h"
#include "topics/form/vforlevel.h"
#include "topics/form/vforleveleditor.h"

// Musical form: an extract in binary, ternary, rondo, AABA or theme and
// variations form is heard, its sections on different sounds or one, and
// the student names the form. The registered object makes the topic's
// level, drill, drill form and level editor, owned by the caller.
class TVForTopic : public TKitTopic<TVForDrill, TVForLevel, TVForDrillForm, TVForLevelEditor>
{
public:
    static constexpr int topicNumber = 239;

    TVForTopic();

    // The registered object.
    static TVForTopic &instance();
};

#endif // TOPICS_FORM_VFORTOPIC_H
