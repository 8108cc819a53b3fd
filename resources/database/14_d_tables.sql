/* Tables of the D_ family: the level settings of each topic of the sibling
   product, one table per topic, keyed by LEVEL_DEF_NUM. The topics add
   their tables here. */
