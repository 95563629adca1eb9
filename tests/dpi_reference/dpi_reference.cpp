// The reference of the DPI tests: started by a test at a system DPI of its
// choosing, it opens a real dialog fresh, gives it a size in dialog units
// and prints what the dialog looks like.
//
//   dpi_reference TEMPLATE frame|plain CX_PIXELS CX_BASE CY_PIXELS CY_BASE [SECTION ENTRY]
//
// The size is CX_PIXELS at horizontal base units CX_BASE (and the same for
// the height); 0 0 0 0 keeps the size the dialog opens with (the template's,
// or the stored placement's when the frame has a section and entry). The
// frame's placement is saved when the dialog closes.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/dialog_units.h"
#include "engine/window_dpi.h"
#include "platform/framework.h"
#include "kit/dialog_report.h"
#include "kit/dpi_dialogs.h"
#include "runner/test_app.h"

int main(int argc, char** argv)
{
    if (argc != 7 && argc != 9) {
        std::fprintf(stderr, "usage: dpi_reference TEMPLATE frame|plain CX BASE CY BASE [SECTION ENTRY]\n");
        return 2;
    }
    static CWinApp app;
    app.SetRegistryKey(kTestRegistryKey);
    const RealDialog* pDialog = RealDialogByTemplate(static_cast<UINT>(std::atoi(argv[1])));
    const bool bFrame = std::string(argv[2]) == "frame";
    DialogSize size = { { std::atoi(argv[3]), std::atoi(argv[5]) },
                        { std::atoi(argv[4]), std::atoi(argv[6]) } };
    if (!pDialog)
        return 3;
    OpenedDialog dialog(*pDialog, bFrame, argc == 9 ? argv[7] : NULL, argc == 9 ? argv[8] : NULL);
    if (!dialog.Handle())
        return 4;
    const SIZE base = DialogBaseUnitsOf(dialog.Handle());
    const DialogBaseUnits units = { base.cx, base.cy };
    if (size.base.cx > 0 && size.base.cy > 0
        && !dialog.SetClientSize(DialogSizeToPixels(size, units)))
        return 5;
    RECT rcWindow = {};
    GetWindowRect(dialog.Handle(), &rcWindow);
    std::printf("window %ld %ld\n", rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
    std::printf("dpi %u\nbase %ld %ld\nvscroll %d %d\n", WindowDpi(dialog.Handle()),
                base.cx, base.cy, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    for (const auto& extent : DroppedExtents(dialog.Handle()))
        std::printf("dropped %d %d\n", extent.first, extent.second);
    for (const auto& height : IntegralListHeights(dialog.Handle()))
        std::printf("list %d %d\n", height.first, height.second);
    std::printf("%s", DescribeDialog(dialog.Handle()).c_str());
    dialog.Close();
    return 0;
}
