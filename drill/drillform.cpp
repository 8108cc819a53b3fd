/*
 * Hands the parent to the base form and keeps the drill pointer.
 */
#include "drill/drillform.h"

TDrillForm::TDrillForm(TDrill *drill, QWidget *parent) : TKorvelShowForm(parent), drill(drill)
{
}
