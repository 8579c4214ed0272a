// The living portrait on a fisher's detail panel: himself, with the hat that he wears and the rod that he holds.
#pragma once

namespace pier {

class Object;
class pop_man_detail;

// Stands him on the lower edge of the tile. He follows the slot that the panel shows.
void add_fisher_portrait(Object& tile, pop_man_detail& panel);

}  // namespace pier
