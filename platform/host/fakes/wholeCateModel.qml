import QtQml.Models 2.12

// Every category, for the all-category window.
ListModel {
    ListElement { catid: "101"; catname: "王者荣耀"; biggod: 0 }
    ListElement { catid: "102"; catname: "和平精英"; biggod: 0 }
    ListElement { catid: "103"; catname: "声优聊天"; biggod: 1 }
    ListElement { catid: "104"; catname: "英雄联盟"; biggod: 0 }
    ListElement { catid: "105"; catname: "绝地求生"; biggod: 0 }
    ListElement { catid: "106"; catname: "哄睡"; biggod: 1 }
}
