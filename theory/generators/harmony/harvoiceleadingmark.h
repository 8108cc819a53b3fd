#ifndef THEORY_GENERATORS_HARMONY_HARVOICELEADINGMARK_H
#define THEORY_GENERATORS_HARMONY_HARVOICELEADINGMARK_H

#include "theory/generators/harmony/harvoiceleadingitem.h"

#include <QList>

// One entry of the journal of laid-down voice leading: the slot's item
// list and the placement of the item added to it, so that a sequence taken
// back can take its items back too.
class THar_VoiceLeadingMark
{
public:
    THar_VoiceLeadingMark() = default;
    THar_VoiceLeadingMark(THar_VoiceLeadingItemList *voiceLeading, int placementId)
        : voiceLeading(voiceLeading), placementId(placementId)
    {}

    THar_VoiceLeadingItemList *voiceLeading = nullptr;
    int placementId = 0;
};

using THar_VoiceLeadingJournal = QList<THar_VoiceLeadingMark>;

#endif // THEORY_GENERATORS_HARMONY_HARVOICELEADINGMARK_H
