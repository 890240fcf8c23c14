import QtQml 2.12

// The room's announcement.
QtObject {
    property string title: qsTr("房间公告")
    property string notice: qsTr("欢迎来到深夜电台！\n1. 文明发言，友善交流，禁止刷屏与人身攻击；\n2. 点歌请在公屏留言，主播会按顺序安排；\n3. 每晚 22:00 至 24:00 为固定节目时间，欢迎准时收听；\n4. 喜欢房间的朋友记得点击收藏，下次进房更方便。")
}
