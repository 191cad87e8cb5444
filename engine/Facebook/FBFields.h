#pragma once

#include "engine/Namespace.h"

#include <string_view>

namespace TidbitEngine {

/// The names of the fields and edges of a user on the network's Graph.
struct FBFields
{
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view ABOUT_ME = "about";
    static constexpr std::string_view AGE_RANGE = "age_range";
    static constexpr std::string_view BIO = "bio";
    static constexpr std::string_view BIRTHDAY = "birthday";
    static constexpr std::string_view CONTEXT = "context";
    static constexpr std::string_view CURRENCY = "currency";
    static constexpr std::string_view DEVICES = "devices";
    static constexpr std::string_view EDUCATION = "education";
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view FAVORITE_ATHLETES = "favorite_athletes";
    static constexpr std::string_view FAVORITE_TEAMS = "favorite_teams";
    static constexpr std::string_view FIRST_NAME = "first_name";
    static constexpr std::string_view GENDER = "gender";
    static constexpr std::string_view HOMETOWN = "hometown";
    static constexpr std::string_view INSPIRATIONAL_PEOPLE = "inspirational_people";
    static constexpr std::string_view INSTALL_TYPE = "install_type";
    static constexpr std::string_view INSTALLED = "installed";
    static constexpr std::string_view INTERESTED_IN = "interested_in";
    static constexpr std::string_view IS_ELIGIBLE_PROMO = "is_eligible_promo";
    static constexpr std::string_view IS_SHARED_LOGIN = "is_shared_login";
    static constexpr std::string_view IS_VERIFIED = "is_verified";
    static constexpr std::string_view LANGUAGES = "languages";
    static constexpr std::string_view LAST_NAME = "last_name";
    static constexpr std::string_view LINK = "link";
    static constexpr std::string_view LOCATION = "location";
    static constexpr std::string_view LOCALE = "locale";
    static constexpr std::string_view MEETING_FOR = "meeting_for";
    static constexpr std::string_view MIDDLE_NAME = "middle_name";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view NAME_FORMAT = "name_format";
    static constexpr std::string_view PAYMENT_MOBILE_PRICEPOINTS = "payment_mobile_pricepoints";
    static constexpr std::string_view PAYMENT_PRICEPOINTS = "payment_pricepoints";
    static constexpr std::string_view TEST_GROUP = "test_group";
    static constexpr std::string_view POLITICAL = "political";
    static constexpr std::string_view RELATIONSHIP_STATUS = "relationship_status";
    static constexpr std::string_view RELIGION = "religion";
    static constexpr std::string_view SECURITY_SETTINGS = "security_settings";
    static constexpr std::string_view SIGNIFICANT_OTHER = "significant_other";
    static constexpr std::string_view SPORTS = "sports";
    static constexpr std::string_view QUOTES = "quotes";
    static constexpr std::string_view THIRD_PARTY_ID = "third_party_id";
    static constexpr std::string_view TIME_ZONE = "timezone";
    static constexpr std::string_view TOKEN_FOR_BUSINESS = "token_for_business";
    static constexpr std::string_view UPDATED_TIME = "updated_time";
    static constexpr std::string_view SHARED_LOGIN_UPGRADE_REQUIRED_BY = "shared_login_upgrade_required_by";
    static constexpr std::string_view VERIFIED = "verified";
    static constexpr std::string_view VIDEO_UPLOAD_LIMITS = "video_upload_limits";
    static constexpr std::string_view VIEWER_CAN_SEND_GIFT = "viewer_can_send_gift";
    static constexpr std::string_view WEBSITE = "website";
    static constexpr std::string_view WORK = "work";
    static constexpr std::string_view PUBLIC_KEY = "public_key";
    static constexpr std::string_view COVER_PHOTO = "cover";
    static constexpr std::string_view FAVORITE_REQUESTS = "favorite_requests";
    static constexpr std::string_view REQUEST_HISTORY = "request_history";
    static constexpr std::string_view ACCOUNTS = "accounts";
    static constexpr std::string_view ACHIEVEMENTS = "achievements";
    static constexpr std::string_view AD_ACCOUNTS = "adaccounts";
    static constexpr std::string_view AD_ACCOUNT_GROUPS = "adaccountgroups";
    static constexpr std::string_view AD_CONTRACTS = "adcontracts";
    static constexpr std::string_view ADMINED_GROUPS = "admined_groups";
    static constexpr std::string_view AD_NETWORK_ANALYTICS = "adnetworkanalytics";
    static constexpr std::string_view ALBUMS = "albums";
    static constexpr std::string_view APP_REQUESTS = "apprequests";
    static constexpr std::string_view APP_REQUEST_FROM_RECIPIENTS = "apprequestformerrecipients";
    static constexpr std::string_view BOOKS = "books";
    static constexpr std::string_view DOMAINS = "domains";
    static constexpr std::string_view EVENTS = "events";
    static constexpr std::string_view STREAM_FILTERS = "stream_filters";
    static constexpr std::string_view FRIENDS_LIST = "friendlists";
    static constexpr std::string_view IDS_FOR_BUSINESS = "ids_for_business";
    static constexpr std::string_view INVITABLE_FRIENDS = "invitable_friends";
    static constexpr std::string_view GAMES = "games";
    static constexpr std::string_view GROUPS = "groups";
    static constexpr std::string_view LIKES = "likes";
    static constexpr std::string_view MOVIES = "movies";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view OBJECTS = "objects";
    static constexpr std::string_view PERMISSIONS = "permissions";
    static constexpr std::string_view PHOTOS = "photos";
    static constexpr std::string_view PICTURE = "picture";
    static constexpr std::string_view PICTURE_SMALL = "picture.type(small)";
    static constexpr std::string_view PICTURE_ALBUM = "picture.type(album)";
    static constexpr std::string_view PICTURE_SQUARE = "picture.type(square)";
    static constexpr std::string_view PICTURE_NORMAL = "picture.type(normal)";
    static constexpr std::string_view PICTURE_LARGE = "picture.type(large)";
    static constexpr std::string_view TAGGED_PLACES = "tagged_places";
    static constexpr std::string_view PROMOTABLE_DOMAINS = "promotable_domains";
    static constexpr std::string_view PROMOTABLE_EVENTS = "promotable_events";
    static constexpr std::string_view TAGGABLE_FRIENDS = "taggable_friends";
    static constexpr std::string_view TELEVISION = "television";
    static constexpr std::string_view VIDEOS = "videos";
    static constexpr std::string_view VIDEO_BROADCASTS = "video_broadcasts";
    static constexpr std::string_view APPLICATIONS = "applications";
    static constexpr std::string_view CHECK_INS = "checkins";
    static constexpr std::string_view FAMILY = "family";
    static constexpr std::string_view FEED = "feed";
    static constexpr std::string_view FRIEND_REQUESTS = "friendrequests";
    static constexpr std::string_view FRIENDS = "friends";
    static constexpr std::string_view HOME = "home";
    static constexpr std::string_view INBOX = "inbox";
    static constexpr std::string_view LOCATIONS = "locations";
    static constexpr std::string_view MUTUAL_FRIENDS = "mutualfriends";
    static constexpr std::string_view NOTIFICATIONS = "notifications";
    static constexpr std::string_view OUTBOX = "outbox";
    static constexpr std::string_view QUESTIONS = "questions";
    static constexpr std::string_view SCORES = "scores";
    static constexpr std::string_view SUBSCRIBERS = "subscribers";
    static constexpr std::string_view SUBSCRIBED_TO = "subscribedto";
};

} // namespace TidbitEngine
