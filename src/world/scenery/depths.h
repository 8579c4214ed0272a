// The two depths that the scenery scripts share. Both lie behind whatever else has the same sorting order.
#pragma once

namespace pier {

inline constexpr float kMovingDepth = 661;
inline constexpr float kRestingDepth = 674;

}  // namespace pier
