import QtQuick

/** The drawer's outside links: title, caption, Material icon and target. */
ListModel {
    ListElement {
        title: qsTr("Docs")
        caption: qsTr("Zarno Site")
        icon: "school"
        link: "https://github.com/zarno-planner/zarno-planner#readme"
    }
    ListElement {
        title: qsTr("Github")
        caption: "github.com/zarno-planner/zarno-planner"
        icon: "code"
        link: "https://github.com/zarno-planner/zarno-planner"
    }
    ListElement {
        title: qsTr("Homecoming Wiki")
        caption: "homecoming.wiki"
        icon: "chat"
        link: "https://homecoming.wiki/"
    }
    ListElement {
        title: qsTr("Homecoming Forum")
        caption: "forums.homecomingservers.com"
        icon: "record_voice_over"
        link: "https://forums.homecomingservers.com/"
    }
    ListElement {
        title: qsTr("Mids Reborn")
        caption: "www.midsreborn.com"
        icon: "rss_feed"
        link: "https://www.midsreborn.com/"
    }
    ListElement {
        title: qsTr("City of Data v2.0")
        caption: "cod.uberguy.net"
        icon: "public"
        link: "https://cod.uberguy.net/"
    }
    ListElement {
        title: qsTr("Qt Awesome")
        caption: qsTr("Community Qt projects")
        icon: "favorite"
        link: "https://github.com/JesseTG/awesome-qt"
    }
}
