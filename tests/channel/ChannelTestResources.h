// Ids of the test page of the channel tests.
#pragma once

#define IDD_TEST_WAY_PAGE   9100
#define IDC_TEST_NUMBER     9101
#define IDC_TEST_OTHER      9102
#define IDC_TEST_VALUE_LIST 9103
#define IDC_TEST_TEXT_LIST  9104
#define IDC_TEST_CHECK      9105
#define IDC_TEST_ADDRESS    9106
