// The kinds of reward that an advertisement can carry.
#pragma once

namespace pier {

enum class AdsType { haruharu, offline, yort, bomulship, item_pearl, item_drink, rubi_ads, fisher_skip };

}  // namespace pier
