#ifndef THEORY_GENERATORS_HARMONY_HARDBCHORDGROUPPERC_H
#define THEORY_GENERATORS_HARMONY_HARDBCHORDGROUPPERC_H

// How likely each chord group is to follow a chord chosen under groupNum:
// g_<g>_<S> is the percentage of group g when exactly the groups of S are
// active. Only these six sets of active groups have columns.
class THar_DBChordGroupPerc
{
public:
    int groupNum = 0;
    int g_1_12 = 0;
    int g_2_12 = 0;
    int g_1_13 = 0;
    int g_3_13 = 0;
    int g_1_123 = 0;
    int g_2_123 = 0;
    int g_3_123 = 0;
    int g_1_124 = 0;
    int g_2_124 = 0;
    int g_4_124 = 0;
    int g_1_1234 = 0;
    int g_2_1234 = 0;
    int g_3_1234 = 0;
    int g_4_1234 = 0;
    int g_1_12345 = 0;
    int g_2_12345 = 0;
    int g_3_12345 = 0;
    int g_4_12345 = 0;
    int g_5_12345 = 0;
};

#endif // THEORY_GENERATORS_HARMONY_HARDBCHORDGROUPPERC_H
