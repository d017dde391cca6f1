import Nexavo.Views

Picture {
    source: "art/BackGroundAlertAndroid"
    stretch: true
}
