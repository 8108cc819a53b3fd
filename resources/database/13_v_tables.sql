/* Tables of the V_ family: the level settings of each topic of this
   product, one table per topic (V_ and the topic's abbreviation), keyed by
   LEVEL_DEF_NUM. The topics add their tables here. */
