// The main of every test program: GoogleTest with the kit's leak check after each test.

#include <gtest/gtest.h>

#include "kit/LeakCheck.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new quorvel::testing::LeakCheck);
    return RUN_ALL_TESTS();
}
