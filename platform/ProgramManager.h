#pragma once
// DDE as the installer speaks it, and the desktop's Program Manager that answers it.
//
// The conversation is carried by messages between windows that know each other only by
// handle: sent messages are delivered at once, posted ones when the event loop next runs.
// Names travel as global atoms and the command text in a global memory block, so both
// parties keep to the protocol's ownership rules (whoever receives an atom or a block
// frees it) and a test can see that nothing is left over.
//
// Program Manager itself does not exist here. `ProgramManager` plays it: it answers an
// initiate for "progman" when the user's desktop menu directory can be written, carries
// out CreateGroup, ShowGroup and AddItem by writing freedesktop desktop entries (a menu
// group and its items), and acknowledges.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plenk {

using HWND = std::uint16_t;  // 0: no window
using ATOM = std::uint16_t;
using HGLOBAL = std::uint16_t;
using LPARAM = std::uint32_t;

inline constexpr HWND HWND_BROADCAST = 0xFFFF;

enum : unsigned {
    WM_DDE_INITIATE = 0x03E0,
    WM_DDE_TERMINATE = 0x03E1,
    WM_DDE_ACK = 0x03E4,
    WM_DDE_EXECUTE = 0x03E8,
};
enum : unsigned { GMEM_MOVEABLE = 0x0002, GMEM_DDESHARE = 0x2000 };
// The status word of an acknowledgement: the request was carried out.
inline constexpr std::uint16_t DDE_FACK = 0x8000;

constexpr LPARAM MAKELPARAM(std::uint16_t low, std::uint16_t high) { return LPARAM(low) | LPARAM(high) << 16; }
constexpr std::uint16_t LOWORD(LPARAM l) { return std::uint16_t(l & 0xFFFF); }
constexpr std::uint16_t HIWORD(LPARAM l) { return std::uint16_t(l >> 16); }

// A window that takes part in DDE. It has a handle from construction to destruction;
// messages for a handle that has gone are dropped.
class DdeWindow {
public:
    DdeWindow();
    virtual ~DdeWindow();
    DdeWindow(const DdeWindow&) = delete;
    DdeWindow& operator=(const DdeWindow&) = delete;

    HWND Handle() const { return handle_; }
    virtual void DdeMessage(unsigned message, HWND wParam, LPARAM lParam) = 0;

private:
    HWND handle_;
};

// Delivers at once; HWND_BROADCAST delivers to every DDE window in turn.
void SendMessage(HWND to, unsigned message, HWND wParam, LPARAM lParam);
// Queues for the event loop; false if there is no such window.
bool PostMessage(HWND to, unsigned message, HWND wParam, LPARAM lParam);
bool IsWindow(HWND window);

// Global atoms, counted: each add needs its delete.
ATOM GlobalAddAtom(std::string_view name);
ATOM GlobalDeleteAtom(ATOM atom);  // 0 on success, else the atom
std::string GlobalGetAtomName(ATOM atom);
int GlobalAtomCount();

// Global memory blocks shared between the parties.
HGLOBAL GlobalAlloc(unsigned flags, std::size_t bytes);  // 0 when it cannot
char* GlobalLock(HGLOBAL block);
bool GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // 0 on success, else the block
std::size_t GlobalSize(HGLOBAL block);
int GlobalBlockCount();

// Where the desktop's menus live, after the base directory rules: a variable that is
// unset, empty or not absolute gives the default below the home directory.
std::string XdgDataHome();
std::string XdgConfigHome();

class ProgramManager : public DdeWindow {
public:
    ProgramManager();
    ~ProgramManager() override;

    void DdeMessage(unsigned message, HWND wParam, LPARAM lParam) override;

    // What it has been asked, for tests: the command text of every execute, in order,
    // and the clients it is talking to now.
    const std::vector<std::string>& Executed() const { return executed_; }
    const std::set<HWND>& Clients() const { return clients_; }

    // The files a group and its items are kept in.
    static std::string GroupMenuPath(std::string_view group);
    static std::string GroupDirectoryPath(std::string_view group);
    static std::string ItemEntryPath(std::string_view group, std::string_view title);

private:
    void Initiate(HWND client, LPARAM names);
    void Execute(HWND client, HGLOBAL commands);
    void Terminate(HWND client);
    bool Run(std::string_view commands);

    std::set<HWND> clients_;
    std::vector<std::string> executed_;
    std::string activeGroup_;  // where AddItem puts its item
};

}  // namespace plenk
