#include <gtest/gtest.h>

#include "platform/QtApplication.h"

#include <QTest>

#include "platform/Object3D.h"
#include "platform/Zeph3DSpace.h"

// Without a display (Qt's offscreen platform) the view is still a working widget: its properties hold
// what they are given and Update draws nothing rather than failing.
TEST(Zeph3DSpace, WorksAsAWidgetWithoutADisplay) {
    auto view = std::make_unique<Zeph3DSpace>();
    EXPECT_EQ(view->FieldOfView(), 45);
    EXPECT_EQ(view->Camera().Position(), Vector3D(0, 0, 0));
    EXPECT_EQ(view->Camera().Orientation(), Quaternion(0, 0, 1, 0));
    view->setFieldOfView(-3);
    view->setYon(0);
    view->FloodDirection().Y = 2.0;
    EXPECT_EQ(view->FieldOfView(), -3);  // kept as given; brought into range only when drawing
    EXPECT_EQ(view->FloodDirection(), Vector3D(0, 2, 0));
    view->Objects().Append(makeRef<Object3D>());
    view->Update();  // not shown
    view->resize(200, 100);
    view->show();
    QTest::qWait(20);
    view->Update();
    view.reset();
}
