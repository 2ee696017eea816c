/*
 * Checks the text shown for an amount of money: two digits before the point at least, two after
 * it, and 00.00 for zero or less.
 */
#include "machine/money.h"

#include <gtest/gtest.h>

namespace {

// Adds up in steps as a counted prize does. 0.1 has no exact binary form, so ten steps end just
// below 1 and must still read 01.00.
double sum_of_steps(int n) {
    double bank = 0;
    for (int i = 0; i < n; ++i)
        bank += 0.1;
    return bank;
}

struct MoneyCase {
    double amount;
    const char* text;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, FollowsTheDisplayRule) {
    EXPECT_EQ(zestoria::money_text(GetParam().amount), GetParam().text)
        << "amount " << GetParam().amount;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoneyText,
    ::testing::Values(MoneyCase{0, "00.00"}, MoneyCase{-0.0, "00.00"}, MoneyCase{-3.5, "00.00"},
                      MoneyCase{0.1, "00.10"}, MoneyCase{0.5, "00.50"},
                      MoneyCase{sum_of_steps(10), "01.00"}, MoneyCase{1, "01.00"},
                      MoneyCase{sum_of_steps(11), "01.10"}, MoneyCase{5, "05.00"},
                      MoneyCase{9.9, "09.90"}, MoneyCase{sum_of_steps(100), "10.00"},
                      MoneyCase{10, "10.00"}, MoneyCase{15, "15.00"}, MoneyCase{99.9, "99.90"},
                      MoneyCase{sum_of_steps(1000), "100.00"}, MoneyCase{150, "150.00"},
                      MoneyCase{225, "225.00"}));

} // namespace
