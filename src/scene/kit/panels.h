// Tabbed sheets: the bottom panels, and tabs inside a window.
//
//     Panel panel = add_panel(scene, 2, {"도구", "간판"});
//     pop_2& shop = panel.add_script<pop_2>();
//     panel.add_header<pop_1_button>();
//     Object& list = add_list(panel.page(1), kFillBoth);
#pragma once

#include "scene/kit/windows.h"
#include "ui/hud/sliding_panel.h"
#include "ui/hud/tab_header.h"

namespace pier {

// The room on a page of a bottom panel.
inline constexpr Vec2 kPanelPageSize{600, 412};

struct Tabs {
    Object& sheet;  // carries the header and the script; the pages are its children

    // A column that fills the paper. Pages count from 1.
    Object& page(int id) const;

    template <class Header>
    Header& add_header() const {
        Header& header = sheet.add<Header>();
        wire(header);
        return header;
    }

private:
    void wire(TabHeader& header) const;
};

// A row of tabs over a sheet of paper, `size` being that of both together. `name` becomes the sheet's.
Tabs add_tabs(Object& parent, std::string name, Vec2 size, const std::vector<std::string>& tab_keys);

struct Panel : Tabs {
    Object& root;  // hidden, as large as the screen

    template <class Script>
    Script& add_script() const {
        Script& script = sheet.add<Script>();
        script.targetY = closed_y();
        return script;
    }

    static float closed_y();
};

// Bottom panel `number` (1 to 5), already handed to the display hub. The close arrow is the bottom bar's.
Panel add_panel(GameScene& scene, int number, const std::vector<std::string>& tab_keys);

// A page of a bottom panel that an earlier builder has made.
Object& panel_page(GameScene& scene, int number, int page);

}  // namespace pier
