// The platform layer's GUI tests: one process, GTK initialised once.
#include <gtest/gtest.h>

#include "Platform/Application.h"
#include "TestSupport.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test::TestWorld::install();
    plat::Application::init(argc, argv);
    plat::Application::setTitle("platform_tests");
    return RUN_ALL_TESTS();
}
