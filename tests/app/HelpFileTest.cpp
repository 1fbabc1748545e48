// The help file the program is installed with: its links lead to topics, and the topic of
// the solver's view names the commands and keys as the menu has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "platform/Menu.h"
#include "res/Menus.h"

namespace plenk {
namespace {

std::string HelpText() {
    std::ifstream file(std::string(PLENK_BIN_DIR) + "/plenkapp.hlp");
    EXPECT_TRUE(file) << "the build copies the help file beside the program";
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

// One topic: from its anchor to the next topic's heading.
std::string Topic(const std::string& text, int context) {
    const std::string anchor = "name=\"context-" + std::to_string(context) + "\"";
    const std::size_t from = text.find(anchor);
    if (from == std::string::npos) return {};
    return text.substr(from, text.find("<h2>", from) - from);
}

const MenuItemSpec* FindItem(const std::vector<MenuItemSpec>& items, int id) {
    for (const MenuItemSpec& item : items) {
        if (item.id == id) return &item;
        if (const MenuItemSpec* inner = FindItem(item.children, id)) return inner;
    }
    return nullptr;
}

TEST(HelpFileTest, EveryLinkLeadsToATopicAndTheContentsListThemAll) {
    const std::string text = HelpText();
    const std::set<std::string> anchors = Matches(text, "name=\"context-(\\d+)\"");
    const std::set<std::string> links = Matches(text, "href=\"#context-(\\d+)\"");
    for (const std::string& link : links) EXPECT_TRUE(anchors.count(link)) << "context-" << link;
    const std::set<std::string> listed = Matches(Topic(text, 30), "href=\"#context-(\\d+)\"");
    for (const std::string& anchor : anchors) {
        if (anchor == "30") continue;
        EXPECT_TRUE(listed.count(anchor)) << "context-" << anchor << " is not in the contents";
    }
}

TEST(HelpFileTest, TheSolversViewTopicNamesItsCommandsAndKeysAsTheMenuHasThem) {
    const std::string topic = Topic(HelpText(), 46);
    ASSERT_FALSE(topic.empty());
    EXPECT_NE(topic.find("Solver's View"), std::string::npos) << "the preference that turns it on";
    for (int id : SolverViewCommands()) {
        const MenuItemSpec* item = FindItem(MainMenu(), id);
        ASSERT_NE(item, nullptr) << id;
        const std::size_t tab = item->text.find('\t');
        std::string name = item->text.substr(0, tab);
        name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
        EXPECT_NE(topic.find(name), std::string::npos) << name;
        if (tab == std::string::npos) continue;  // an item without a shortcut
        const std::string keys = item->text.substr(tab + 1);
        EXPECT_NE(topic.find("<kbd>" + keys + "</kbd>"), std::string::npos) << keys;
    }
}

}  // namespace
}  // namespace plenk
