// The picture blob of a library question's answer, which teachers store with
// the question, shown in a result section of the result page.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "student/generictopicresultgroup.h"
#include "widgets/labelwidget.h"

namespace {
constexpr int resultGroupFuzzMaxHeight = 300;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    TGenericTopicResultGroup group;
    group.setImage(bytes, resultGroupFuzzMaxHeight);
    if (group.image()->isHidden()) {
        fuzzCheck(group.stretchTotal() == 0, "an unreadable picture asks for no room");
    } else {
        fuzzCheck(group.image()->minimumHeight() <= resultGroupFuzzMaxHeight,
                  "a picture is never taller than allowed");
        fuzzCheck(group.stretchTotal() > 0, "a shown picture asks for room");
    }
    return 0;
}
