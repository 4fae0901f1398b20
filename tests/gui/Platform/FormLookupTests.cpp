// Looking a control up by name: the first of two with one name, and a control renamed after it
// was added.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace plat;

TEST(FormLookupTest, FindsTheFirstOfANameAndFollowsRenames) {
    TForm form("Lookup", 200, 100);
    auto& first = form.add<TLabel>(form, "Label1", 0, 0);
    auto& second = form.add<TLabel>(form, "LABEL1", 0, 20);
    auto& other = form.add<TLabel>(form, "Label2", 0, 40);
    EXPECT_EQ(form.FindComponent("label1"), &first);

    first.setName("Renamed");
    other.setName("Other");
    struct Case {
        const char* name;
        TControl* expected;
    } cases[] = {{"RENAMED", &first},
                 {"Label1", &second},
                 {"Other", &other},
                 {"Label2", nullptr},
                 {"Label3", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(form.FindComponent(c.name), c.expected) << c.name;
}
