/* Dialog and control IDs; the dialog's also finds its layout resource. */
#define IDD_RENAME      100
#define IDC_NAME_LABEL  1001
#define IDC_NAME        1002
#define IDC_FILES       1003
