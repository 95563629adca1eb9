// Resource ids of the Tensilo demo, shared by the code and tensilo.rc.
#ifndef TENSILO_DEMO_RESOURCE_H
#define TENSILO_DEMO_RESOURCE_H

// These numbers tie the dialog templates to the code that looks up their controls. The About
// command keeps its low four bits clear, because the WM_SYSCOMMAND handler masks them off before
// comparing.
#define IDM_ABOUTBOX            0x0010
#define IDD_ABOUTBOX            100
#define IDS_ABOUTBOX            101
#define IDD_DEMO_DIALOG         102
#define IDR_MAINFRAME           128

// The layout rules address check boxes, radio buttons and both button rows by first and last id,
// so each group's ids must stay consecutive.
#define IDC_CHECK1              1001
#define IDC_CHECK2              1002
#define IDC_CHECK3              1003
#define IDC_RADIO1              1004
#define IDC_RADIO2              1005
#define IDC_RADIO3              1006
#define IDC_BUTTON1             1007
#define IDC_BUTTON2             1008
#define IDC_BUTTON3             1009
#define IDC_BUTTON4             1010
#define IDC_BUTTON5             1011
#define IDC_BUTTON6             1012
#define IDC_GROUP_CHECKS        1013
#define IDC_GROUP_RADIOS        1014
#define IDC_DEMO_LIST           1017
#define IDC_RATE                1019
#define IDC_ETCHED_LINE         1020
#define IDC_ABOUT_VSCROLL       1021
#define IDC_ABOUT_HSCROLL       1022
#define IDC_BKCOLOR             1026
#define IDC_ETCHED_FRAME        1027

#endif
