#include "topics/intervals/vintimitopic.h"

#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimidrillform.h"
#include "topics/intervals/vintimileveleditor.h"
#include "topics/intervals/vintimilevel.h"

namespace {

// Registers the topic while the library is loaded, before main runs.
TVIntImiTopic intImiTopic;

} // namespace

TVIntImiTopic::TVIntImiTopic() : TKitTopic(topicNumber, "V_INTIMI")
{
}
